#pragma once
// Arrays of owned record pointers, as the model engine's records keep their texture maps, texture
// files and stage states: n pointers on the heap, each record freed by its own Delete_ function.

// n null pointers; null when n < 1.
template <typename T>
T** GFNewPtrArray(int n) {
    return n < 1 ? nullptr : new T*[n]();
}

// Frees the n records (null ones are skipped) and the array; null accepted; returns null.
template <typename T, T* (*Delete)(T*)>
T** GFDeletePtrArray(T** array, int n) {
    if (array == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < n; ++i) {
        Delete(array[i]);
    }
    delete[] array;
    return nullptr;
}

// The same array when the sizes are equal; otherwise a new array of newCount pointers holding the
// first min(oldCount, newCount) records (the others null), the remaining records freed with the
// old array; null when newCount < 1.
template <typename T, T* (*Delete)(T*)>
T** GFResizePtrArray(T** array, int oldCount, int newCount) {
    if (oldCount == newCount) {
        return array;
    }
    T** resized = GFNewPtrArray<T>(newCount);
    int kept = 0;
    for (; array != nullptr && kept < oldCount && kept < newCount; ++kept) {
        resized[kept] = array[kept];
        array[kept] = nullptr;
    }
    GFDeletePtrArray<T, Delete>(array, oldCount);
    return resized;
}
