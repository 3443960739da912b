// Records of a value made of one nested value and a counted list of nested values: the
// version, the head, the count and the elements. A reader fills the head and the list it is
// given, which the caller takes over only when the whole record was read.
#pragma once

#include "coresvc/Filer.h"
#include "geometryzvx/primitives/ZapisBrojeva.h"
#include "host/AcDb.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"

#include <type_traits>

namespace ZapisSaListom
{
// pisi(value) writes one nested value and answers its int result.
template <class Glava, class Lista, class Pisi>
int UFiler(AFiler& filer, int verzija, Glava const& glava, Lista const& lista, Pisi&& pisi)
{
    if (!CZapisBrojeva::VerzijaUFiler(filer, verzija) || !pisi(glava)) return 0;
    const int n = lista.GetSize();
    if (filer.write(&n, sizeof n, 1) != AFiler::rOk) return 0;
    for (int i = 0; i < n; i++)
        if (!pisi(lista[i])) return 0;
    return 1;
}

template <class Glava, class Lista>
int IzFilera(AFiler& filer, int verzija, Glava& glava, Lista& lista, char const* file, int line)
{
    if (!CZapisBrojeva::VerzijaIzFilera(filer, verzija, file, line) || !glava.FromFiler(filer)) return 0;
    int n = 0;
    if (filer.read(&n, sizeof n, 1) != AFiler::rOk || n < 0) return 0;
    // The elements are added as they come: a count beyond the record allocates nothing.
    for (int i = 0; i < n; i++)
    {
        std::remove_cvref_t<decltype(lista[0])> e;
        if (!e.FromFiler(filer)) return 0;
        lista.Add(e);
    }
    return 1;
}

// s is the opened stream of the record; pisi(value) writes one nested value and answers its status.
template <class Stream, class Glava, class Lista, class Pisi>
Acad::ErrorStatus UCrtez(Stream&& s, Glava const& glava, Lista const& lista, Pisi&& pisi)
{
    if (s.Status() != Acad::eOk) return s.Status();
    if (const Acad::ErrorStatus es = pisi(glava); es != Acad::eOk) return es;
    const int n = lista.GetSize();
    if ((s << n).Status() != Acad::eOk) return s.Status();
    for (int i = 0; i < n; i++)
        if (const Acad::ErrorStatus es = pisi(lista[i]); es != Acad::eOk) return es;
    return Acad::eOk;
}

// procitana is the class version the stream read; citaj(value) reads one nested value.
template <class Stream, class Glava, class Lista, class Citaj>
Acad::ErrorStatus IzCrteza(Stream& s, unsigned short procitana, unsigned short verzija, Glava& glava,
                           Lista& lista, Citaj&& citaj)
{
    if (const Acad::ErrorStatus es = CZapisBrojeva::Zaglavlje(s.Status(), procitana, verzija);
        es != Acad::eOk)
        return es;
    if (const Acad::ErrorStatus es = citaj(glava); es != Acad::eOk) return es;
    int n = 0;
    if ((s >> n).Status() != Acad::eOk) return s.Status();
    if (n < 0) return Acad::eInvalidInput;
    for (int i = 0; i < n; i++)
    {
        std::remove_cvref_t<decltype(lista[0])> e;
        if (const Acad::ErrorStatus es = citaj(e); es != Acad::eOk) return es;
        lista.Add(e);
    }
    return Acad::eOk;
}

// Whole drawing records: the first failing status, else the filer's.
template <class Glava, class Lista>
Acad::ErrorStatus UDwg(AcDbDwgFiler* filer, unsigned short verzija, Glava const& glava, Lista const& lista)
{
    const Acad::ErrorStatus es = UCrtez(CDwgWriteStream(filer, verzija), glava, lista,
                                        [&](auto const& v) { return v.WriteToDWG(filer); });
    return es != Acad::eOk ? es : filer->filerStatus();
}

template <class Glava, class Lista>
Acad::ErrorStatus UDxf(AcDbDxfFiler* filer, unsigned short verzija, Glava const& glava, Lista const& lista)
{
    const Acad::ErrorStatus es = UCrtez(CDxfWriteStream(filer, nullptr, verzija), glava, lista,
                                        [&](auto const& v) { return v.WriteToDXF(filer); });
    return es != Acad::eOk ? es : filer->filerStatus();
}

template <class Glava, class Lista>
Acad::ErrorStatus IzDwg(AcDbDwgFiler* filer, unsigned short verzija, Glava& glava, Lista& lista)
{
    unsigned short procitana = 0;
    CDwgReadStream s(filer, &procitana);
    const Acad::ErrorStatus es =
        IzCrteza(s, procitana, verzija, glava, lista, [&](auto& v) { return v.ReadFromDWG(filer); });
    return es != Acad::eOk ? es : filer->filerStatus();
}

template <class Glava, class Lista>
Acad::ErrorStatus IzDxf(AcDbDxfFiler* filer, unsigned short verzija, Glava& glava, Lista& lista)
{
    unsigned short procitana = 0;
    CDxfReadStream s(filer, nullptr, &procitana);
    const Acad::ErrorStatus es =
        IzCrteza(s, procitana, verzija, glava, lista, [&](auto& v) { return v.ReadFromDXF(filer); });
    return es != Acad::eOk ? es : filer->filerStatus();
}
} // namespace ZapisSaListom
