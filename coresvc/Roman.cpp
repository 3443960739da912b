#include "coresvc/Roman.h"
#include "coresvc/Assert.h"

CRomanNumber::CRomanNumber(int64_t n) : m_value(n)
{
    if (n <= 0) gfnAssertFailed("n>0", __FILE__, __LINE__);
    static const struct
    {
        int64_t value;
        const wchar_t* symbol;
    } kCifre[] = {{1000, L"M"}, {900, L"CM"}, {500, L"D"}, {400, L"CD"}, {100, L"C"}, {90, L"XC"}, {50, L"L"},
                  {40, L"XL"},  {10, L"X"},   {9, L"IX"},  {5, L"V"},    {4, L"IV"},  {1, L"I"}};
    for (const auto& cifra : kCifre)
        for (; n >= cifra.value; n -= cifra.value)
            m_roman += cifra.symbol;
}
