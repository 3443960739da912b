/*
 * Tells whether two rows match field by field, stopping at the first difference found.
 */
#include "command/formworks/PodaciOplate.h"

bool CPodaciOplate::operator==(const CPodaciOplate& drugi) const
{
    return m_id == drugi.m_id && m_strNaziv == drugi.m_strNaziv && m_nRedniBroj == drugi.m_nRedniBroj &&
           m_bVidljiva == drugi.m_bVidljiva && m_nKolicina == drugi.m_nKolicina;
}
