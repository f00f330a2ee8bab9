#pragma once
// CFindPrcsOwner: the part of a keyboard screen that is told when the keyboard is finished with
// its keyword (the next-character keyboard runs its search there). Nothing happens by default.
class CFindPrcsOwner {
public:
    virtual ~CFindPrcsOwner() = default;
    virtual void EndCallback() {}
};
