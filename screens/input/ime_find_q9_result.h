#pragma once
// CImeFindQ9Result: the part of a keyboard view that works on a search input record owned by
// someone else (the keyword find group's); the owner hands it over before it is used.
class CFINDQ9IMEInput;

class CImeFindQ9Result {
public:
    virtual ~CImeFindQ9Result() = default;

    void SetFindParam(CFINDQ9IMEInput* input) { m_pFindParam = input; }
    CFINDQ9IMEInput* GetFindParam() const { return m_pFindParam; }

protected:
    CFINDQ9IMEInput* m_pFindParam = nullptr;
};
