#pragma once
// CLayoutModeBase: a mix-in that gives a class a layout-mode word, 205 until its owner sets it.
class CLayoutModeBase {
public:
    virtual ~CLayoutModeBase() = default;

    int GetLayoutMode() const { return m_nLayoutMode; }
    void SetLayoutMode(int mode) { m_nLayoutMode = mode; }

protected:
    CLayoutModeBase() = default;

    int m_nLayoutMode = 205;
};
