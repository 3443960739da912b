// The cutting-plan table of a report: one chapter per cutting pattern, one row per field.
#pragma once

#include "report/model/Izvestaj.h"
#include "report/cutting/SpecifikacijaPlanaSecenja.h"

class CBaseManager;
class CDokument;
class CFormatKolone;

// Chapter i of pattern i: no source, no title, named after the first field's formwork. Each
// row carries its own field's position and sketch; only a chapter's first row the descriptions.
void NapraviPoglavljaPlanaSecenja(const CReportSettings& settings, CBaseManager& mgr,
                                  const CDokument& dokument, OCArray<CPoglavlje>& poglavlja,
                                  const OCArray<CSpecifikacijaPlanaSecenja>& popune);

// A length of a description in the column's unit and decimals (below 0 counts as 0), without
// symbol, trailing zeros kept.
CString TekstDuzineOpisa(const CFormatKolone& kolona, double metara);
// A share in percent with the decimals, trailing zeros and then a trailing point removed.
CString TekstProcentaOpisa(int decimala, double procenat);
