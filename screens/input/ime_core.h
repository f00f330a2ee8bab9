#pragma once
// CUIImeCore: the part of a keyboard view that knows which scene receives the characters it
// types (the scene's own input record, a CImeInput, gets them).
#include "app/functions/scene_function_app.h"

class CUIImeCore {
public:
    explicit CUIImeCore(_ESceneID resultView) : m_eResultViewID(resultView) {}
    virtual ~CUIImeCore() = default;

    void SetResultViewID(_ESceneID sceneID) { m_eResultViewID = sceneID; }
    _ESceneID GetResultViewID() const { return m_eResultViewID; }

private:
    _ESceneID m_eResultViewID;
};
