// The system's array template: the class library's array with value semantics. Owners write
// such arrays into filers as a count followed by the elements.
#pragma once

#include "classlib/CArray.h"

template <class T> class OCArray : public CArray<T, T>
{
public:
    OCArray() = default;
    OCArray(const OCArray& other) : CArray<T, T>() { this->Copy(other); }
    OCArray& operator=(const OCArray& other)
    {
        if (this != &other) this->Copy(other);
        return *this;
    }
};
