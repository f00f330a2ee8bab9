#pragma once
// The part of a result screen that keeps its list's position in the result file's header, so that
// a list left for the map shows the same rows when the screen opens again.
class IResultPageStatus {
public:
    virtual ~IResultPageStatus() = default;
    // Keeps firstVisibleRow as the list's position.
    virtual void SavePageStatus(int firstVisibleRow) = 0;
};
