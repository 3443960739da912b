#include "elementwizards/framework/TekstoviModela.h"
#include "elementwizards/framework/CrtezModela.h"
#include "elementwizards/framework/PrelomTeksta.h"
#include "settings/AcadTextStyle.h"
#include "host/AcDbText.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

void AddTextToModelSpace(const CString& text, CTacka2d position, int justification, epgFont font)
{
    CModelCrteza model;
    DodajTekstModela(model, text, position, justification, font.m_dVisina, font.m_nBoja);
}

void AddTextToModelSpaceRaised(const CString& text, CTacka2d position, int justification, epgFont font)
{
    position.Set(position.GetX(), position.GetY() + font.m_dVisina / 2);
    AddTextToModelSpace(text, position, justification, font);
}

void IspisiLinijeCentrirano(const OCArray<CString>& lines, CTacka2d q, epgFont font)
{
    const int n = lines.GetSize();
    const double h = font.m_dVisina;
    const double korak = 1.3 * h;
    // Line i's middle lies (n - 1) / 2 - i pitches above q: the block is centred on it.
    for (int i = 0; i < n; ++i)
    {
        const double y = q.GetY() + ((n - 1) / 2.0 - i) * korak;
        AddTextToModelSpace(lines[i], CTacka2d(q.GetX(), y + h / 2), 1, font);
    }
}

void IspisiPrelomljenTekst(const CString& text, CTacka2d q, epgFont font, int n)
{
    OCArray<CString> lines;
    WrapTextToLines(text, lines, n);
    IspisiLinijeCentrirano(lines, q, font);
}
