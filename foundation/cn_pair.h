#pragma once
// Two values kept together.

namespace WendaxStl {

template <class A, class B>
struct CnPair {
    CnPair() : first(), second() {}
    CnPair(const A& a, const B& b) : first(a), second(b) {}

    A first;
    B second;
};

}  // namespace WendaxStl
