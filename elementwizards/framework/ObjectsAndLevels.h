// One element built storey by storey (a column group or a wall): its name, how many equal
// elements it stands for, its levels and one record of type T per storey, bottom storey first.
// A stored element has at least two ascending levels and one record fewer than levels; any other
// fails the read and leaves the element as it was. T is a default-constructible, copyable
// CFilerUser. Storeys are addressed by level row numbers as in Levels.h.
#pragma once

#include "elementwizards/framework/Levels.h"
#include "coresvc/OCArray.h"
#include "coresvc/Translator.h"
#include "hostcadsvc/ZapisPolja.h"
#include "classlib/CString.h"

template <class T> class CObjectsAndLevels : public CFilerUser
{
public:
    static constexpr int kVerzija = 1;

    CObjectsAndLevels() = default;
    CObjectsAndLevels(const CObjectsAndLevels& other) = default;
    CObjectsAndLevels& operator=(const CObjectsAndLevels& other) = default;

    int ToFiler(AFiler& filer) const override
    {
        if (GetSaveTo2005Format()) return ToFiler2005(filer);
        return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
    }
    // The same bytes; the levels and records choose their layouts themselves.
    int ToFiler2005(AFiler& filer) const override
    {
        return CZapisPolja::UFiler(filer, kVerzija, [&](auto& op) { return Polja(*this, op); });
    }
    int FromFiler(AFiler& filer) override
    {
        return CZapisPolja::IzFilera(
            filer, *this, kVerzija, [](CObjectsAndLevels& o, int, auto& op) { return Polja(o, op); },
            __FILE__, __LINE__, gPyLang.GetCurrentCodePage());
    }

    // The record count, then each record.
    int FileObjects(AFiler& filer) const
    {
        CZapisPolja::CFilerPisac op(filer);
        return Objekti(op, m_aObjekti) ? 1 : 0;
    }
    // Records that cannot all be read leave the records as they were.
    int ReadObjects(AFiler& filer)
    {
        CZapisPolja::CFilerCitac op(filer, gPyLang.GetCurrentCodePage());
        OCArray<T> procitani;
        if (!Objekti(op, procitani)) return 0;
        m_aObjekti = procitani;
        return 1;
    }

    CString GetNaziv() const { return m_strNaziv; }

    // The record of the storey of row nivo; the row must address an existing record.
    T& GetObjekat(int nivo) { return m_aObjekti[nivo <= 2 ? 0 : nivo - 2]; }
    const T& GetObjekat(int nivo) const { return m_aObjekti[nivo <= 2 ? 0 : nivo - 2]; }

    // Removes level indeks (0-based) and the record of the storey below it (the first record for
    // level 0); false, nothing changed, with fewer than three levels or an index outside them.
    bool ObrisiNivo(int indeks)
    {
        const int n = m_Nivoi.m_aKote.GetSize();
        if (n < 3 || indeks < 0 || indeks >= n) return false;
        m_Nivoi.m_aKote.RemoveAt(indeks);
        const int objekat = indeks == 0 ? 0 : indeks - 1;
        if (objekat < m_aObjekti.GetSize()) m_aObjekti.RemoveAt(objekat);
        return true;
    }

    // Adds level x and appends the record last, whatever place x takes among the sorted levels
    // (records go with storeys by position from the bottom); false, nothing changed, when a level
    // equals x exactly.
    bool DodajNivo(double x) { return DodajNivo(x, T()); }
    bool DodajNivo(double x, const T& objekat)
    {
        for (double kota : m_Nivoi.m_aKote)
            if (kota == x) return false;
        m_Nivoi.m_aKote.Add(x);
        m_Nivoi.Sort();
        m_aObjekti.Add(objekat);
        return true;
    }

    OCArray<T> m_aObjekti;
    CDblLevelArray m_Nivoi;
    CString m_strNaziv;
    int m_nKomada = 1;

private:
    template <class Op, class N> static bool Objekti(Op& op, N& objekti)
    {
        return CZapisPolja::Niz(op, objekti, [&](auto& o) { return op(o); });
    }
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_strNaziv) && op(o.m_nKomada) && op(o.m_Nivoi) && Objekti(op, o.m_aObjekti) &&
               op.Uslov(o.m_Nivoi.JeIspravan() && o.m_aObjekti.GetSize() == o.m_Nivoi.m_aKote.GetSize() - 1);
    }
};
