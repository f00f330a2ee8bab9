#pragma once
// Growable array owning copies of its values. Element access is unchecked, as for built-in
// arrays; erasing at an index past the end does nothing.
#include <cstddef>
#include <utility>
#include <vector>

namespace WendaxStl {

template <class T>
class CnVector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    void push_back(const T& value) { m_items.push_back(value); }
    void push_back(T&& value) { m_items.push_back(std::move(value)); }
    // Does nothing on an empty array.
    void pop_back() {
        if (!m_items.empty()) {
            m_items.pop_back();
        }
    }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear() { m_items.clear(); }
    void reserve(std::size_t capacity) { m_items.reserve(capacity); }

    T& operator[](std::size_t index) { return m_items[index]; }
    const T& operator[](std::size_t index) const { return m_items[index]; }
    // The array must not be empty.
    T& front() { return m_items.front(); }
    const T& front() const { return m_items.front(); }
    T& back() { return m_items.back(); }
    const T& back() const { return m_items.back(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Removes the value at where (not end()); returns the iterator to the value that followed it.
    iterator erase(const_iterator where) { return m_items.erase(where); }
    void erase(std::size_t index) {
        if (index < m_items.size()) {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // Inserts value before where (end() appends); returns the iterator to the new value.
    iterator insert(const_iterator where, const T& value) { return m_items.insert(where, value); }

private:
    std::vector<T> m_items;
};

}  // namespace WendaxStl
