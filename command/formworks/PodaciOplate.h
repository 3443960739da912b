// One row of the formwork browser: a formwork's id, name, ordinal number, visibility and
// quantity, held by value in the browser's list.
#pragma once

#include "classlib/CString.h"
#include "command/CommandApi.h"
#include "entitystore/Id.h"

class COMMAND_API CPodaciOplate
{
public:
    CId m_id;
    CString m_strNaziv;
    // 0-based.
    int m_nRedniBroj = 0;
    int m_bVidljiva = 0;
    int m_nKolicina = 0;

    // Every field equal, names compared case-sensitively.
    bool operator==(const CPodaciOplate& drugi) const;
    bool operator!=(const CPodaciOplate& drugi) const { return !(*this == drugi); }
};
