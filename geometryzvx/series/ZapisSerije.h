// What the drawing records of the series values share: the answer of a record and the read
// that keeps a value only when its whole record was read.
#pragma once

#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DxfReadStream.h"

namespace ZapisSerije
{
// What a record answers: its own failure, else the filer's status.
template <class Filer> Acad::ErrorStatus Odgovor(Acad::ErrorStatus es, Filer* filer)
{
    return es != Acad::eOk ? es : filer->filerStatus();
}

// The stream of a record read, which reads the class version into *verzija.
inline CDwgReadStream TokCitanja(AcDbDwgFiler* filer, unsigned short* verzija)
{
    return CDwgReadStream(filer, verzija);
}

inline CDxfReadStream TokCitanja(AcDbDxfFiler* filer, unsigned short* verzija)
{
    return CDxfReadStream(filer, nullptr, verzija);
}

// The reader of a nested value on the same filer.
inline auto Citac(AcDbDwgFiler* filer)
{
    return [filer](auto& v) { return v.ReadFromDWG(filer); };
}

inline auto Citac(AcDbDxfFiler* filer)
{
    return [filer](auto& v) { return v.ReadFromDXF(filer); };
}

// Reads g through Zapis::Procitaj(copy, stream, version, reader of nested values); the copy
// takes g's place only when the reader and the filer both answer eOk.
template <class Zapis, class T, class Filer> Acad::ErrorStatus Procitaj(T& g, Filer* filer)
{
    unsigned short verzija = 0;
    auto s = TokCitanja(filer, &verzija);
    T procitan(g);
    const Acad::ErrorStatus es = Odgovor(Zapis::Procitaj(procitan, s, verzija, Citac(filer)), filer);
    if (es == Acad::eOk) g = procitan;
    return es;
}
} // namespace ZapisSerije
