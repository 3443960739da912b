// Exceptions of the class library. They are thrown as heap objects; the handler that
// catches one releases it with Delete().
#pragma once

class CException
{
public:
    virtual ~CException() = default;
    void Delete() { delete this; }
};

class CInvalidArgException : public CException
{
};

[[noreturn]] inline void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}
