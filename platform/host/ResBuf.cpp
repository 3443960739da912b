#include "host/ResBuf.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

namespace
{
enum class EValue
{
    None,
    Text,
    Real,
    Short,
    Long,
    Point,
    Name,
};

EValue ValueOf(int type)
{
    switch (type)
    {
    case RTSTR:
    case RTDXF0:
    case -4:
        return EValue::Text;
    case RTREAL:
        return EValue::Real;
    case RTSHORT:
        return EValue::Short;
    case RTLONG:
        return EValue::Long;
    case RTPOINT:
    case RT3DPOINT:
        return EValue::Point;
    case RTENAME:
        return EValue::Name;
    default:
        break;
    }
    if (type >= 1 && type <= 9) return EValue::Text;
    if (type >= 10 && type <= 17) return EValue::Point;
    if (type >= 38 && type <= 59) return EValue::Real;
    if (type >= 60 && type <= 79) return EValue::Short;
    if (type >= 90 && type <= 99) return EValue::Long;
    return EValue::None;
}
} // namespace

resbuf* acutBuildList(int rtype, ...)
{
    va_list args;
    va_start(args, rtype);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    bool ok = true;
    for (int type = rtype; type != RTNONE && type != 0 && ok; type = va_arg(args, int))
    {
        const EValue kind = ValueOf(type);
        if (kind == EValue::None)
        {
            ok = false;
            break;
        }
        auto* rb = new resbuf{};
        rb->restype = static_cast<short>(type);
        *tail = rb;
        tail = &rb->rbnext;
        switch (kind)
        {
        case EValue::Text:
        {
            const wchar_t* text = va_arg(args, const wchar_t*);
            const size_t length = text ? wcslen(text) : 0;
            rb->resval.rstring = new wchar_t[length + 1];
            if (length) wmemcpy(rb->resval.rstring, text, length);
            rb->resval.rstring[length] = 0;
            break;
        }
        case EValue::Real:
            rb->resval.rreal = va_arg(args, double);
            break;
        case EValue::Short:
            rb->resval.rint = static_cast<short>(va_arg(args, int));
            break;
        case EValue::Long:
            rb->resval.rlong = va_arg(args, int32_t);
            break;
        case EValue::Point:
        {
            const double* p = va_arg(args, const double*);
            for (int i = 0; i < 3; ++i)
                rb->resval.rpoint[i] = p ? p[i] : 0.0;
            break;
        }
        case EValue::Name:
        {
            const int64_t* name = va_arg(args, const int64_t*);
            for (int i = 0; i < 2; ++i)
                rb->resval.rlname[i] = name ? name[i] : 0;
            break;
        }
        case EValue::None:
            break;
        }
    }
    va_end(args);
    if (!ok)
    {
        acutRelRb(head);
        return nullptr;
    }
    return head;
}

int acutRelRb(resbuf* rb)
{
    while (rb)
    {
        resbuf* next = rb->rbnext;
        if (ValueOf(rb->restype) == EValue::Text) delete[] rb->resval.rstring;
        delete rb;
        rb = next;
    }
    return RTNORM;
}
