// A stored record whose eight media forwarders (filer, its 2005 layout and the read; DWG, its
// 2005 layout and the read; DXF and its read) come from one field list. The record Z derives
// from TZapis<Z> and declares
//   static const int Verzija;                        the filer version it writes and newest it reads
//   static const unsigned short kCurrentVersionNumber;   the same in a drawing
//   template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
// Polja applies op to the fields that version verzija holds, in their stored order, joined by
// && (CZapisPolja::Polja helps); O is Z or const Z, op one of the writers and readers of
// CZapisPolja. Optional members of Z:
//   static const int kVerzija2005;                   the version of the 2005 layout (Verzija)
//   static constexpr const wchar_t* kPodklasa;       the DXF subclass marker (none)
//   template <class Op> static bool Citaj(Z& o, Op& citac, int verzija);   a read with repairs
//       of older versions, Polja by default
// A record that extends another one, TZapis<Z, Osnova>, derives from Osnova (itself a TZapis
// record) and stores Osnova's record, then its own with its own version.
// The record's .cpp defines Polja, includes "hostcadsvc/ZapisPolja.h" and instantiates
// `template class TZapis<Z>;`; its header declares `extern template class TZapis<Z>;`. A read
// that fails leaves the record as it was. A record may still override any one forwarder.
#pragma once

#include "coresvc/FilerUser.h"
#include "hostcadsvc/AcadFilerUser.h"
#include "hostcadsvc/HostCadSvcApi.h"

// The base of the records that extend no other.
class HOSTCADSVC_API CKorenZapisa : public CFilerUser, public AAcadFilerUser
{
public:
    bool operator==(const CKorenZapisa&) const { return true; }
};

template <class Z, class Osnova = CKorenZapisa> class HOSTCADSVC_API TZapis : public Osnova
{
public:
    // While the 2005 switch is on, ToFiler and WriteToDWG write the 2005 layout.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    // A record's defaulted equality compares its own members after those of Osnova.
    bool operator==(const TZapis&) const = default;
};
