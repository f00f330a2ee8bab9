#pragma once
// CGPtrArray: a growable array of untyped pointers; CGTypedPtrArray the same array seen through a
// typed element. The array never owns what its elements point to: shrinking, emptying or
// destroying it frees only its own block.
//
// When an allocation fails the array keeps its previous block and size, and the operation that
// needed the room stores nothing.

class CGPtrArray {
public:
    CGPtrArray() = default;
    ~CGPtrArray();
    CGPtrArray(const CGPtrArray&) = delete;
    CGPtrArray& operator=(const CGPtrArray&) = delete;

    int GetSize() const { return m_nSize; }
    int GetCapacity() const { return m_nMaxSize; }
    int GetGrowBy() const { return m_nGrowBy; }

    // Plain element access; the index must lie in [0, size).
    void* GetAt(int index) const { return m_pData[index]; }
    void SetAt(int index, void* element) { m_pData[index] = element; }

    // Resizes to newSize; a growBy other than -1 becomes the growth step first (0: the array
    // chooses, size / 8 within 4..1024). Growing zeroes the new elements; the block never
    // shrinks except to nothing at size 0. A negative size changes nothing.
    void SetSize(int newSize, int growBy);
    // Stores the element, first growing the array to index + 1 when the index is beyond its end.
    void SetAtGrow(int index, void* element);
    // Inserts count copies of the element at the index, moving later elements up; an index at or
    // beyond the end grows the array to index + count first.
    void InsertAt(int index, void* element, int count);
    // Inserts every element of the other array, in order, at the index.
    void InsertAt(int index, const CGPtrArray* other);
    // Removes count elements from the index on; a range outside the array changes nothing.
    void RemoveAt(int index, int count);
    void RemoveAll() { SetSize(0, -1); }
    // Shrinks the block to exactly the size.
    void FreeExtra();
    // Takes the source's size and elements.
    void Copy(const CGPtrArray& source);
    // Adds the source's elements behind the existing ones; the index of the first one added.
    int Append(const CGPtrArray& source);

private:
    // Makes room for at least newSize elements; false (nothing changed) when it cannot.
    bool Reserve(int newSize);

    void** m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
};

// The same array with typed elements; it adds no behaviour.
template <class Base, class T>
class CGTypedPtrArray : public Base {
public:
    T GetAt(int index) const { return static_cast<T>(Base::GetAt(index)); }
    void SetAt(int index, T element) { Base::SetAt(index, element); }
    void SetAtGrow(int index, T element) { Base::SetAtGrow(index, element); }
};
