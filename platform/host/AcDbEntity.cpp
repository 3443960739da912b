#include "host/AcDbEntity.h"

#include <new>

void* AcHeapOperators::operator new(size_t size)
{
    return ::operator new(size);
}

void AcHeapOperators::operator delete(void* p)
{
    ::operator delete(p);
}
