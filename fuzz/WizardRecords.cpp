// The records of the element wizards' input: the parametric drawing with its formworks and axes,
// and one kind whose fields are not laid out yet, in each form they are stored in.
#include "elementwizards/framework/ParametarskiWizard.h"
#include "elementwizards/framework/PodaciWizarda.h"
#include "fuzz/Records.h"

namespace
{
CParametarskiWizard Parametarski()
{
    CParametarskiWizard w;
    CPrmWizPodaciOplate oplata;
    oplata.m_nBroj = 2;
    oplata.m_aIndeksiOsa1[0].m_nIndeks = 0;
    oplata.m_aIndeksiOsa2[0].m_nIndeks = 1;
    oplata.m_strNaziv = L"A";
    w.m_arrOplate.Add(oplata);
    COsa osa;
    osa.m_dKoordinata = 3.25;
    osa.m_strNaziv = L"x";
    w.m_arrOse[2].Add(osa);
    return w;
}
} // namespace

std::vector<fuzz::SRecordCase> fuzz::WizardRecords()
{
    std::vector<SRecordCase> c;
    AddRecordCases<CParametarskiWizard>(c, "parametric", [] { return Parametarski(); });
    AddRecordCases<CPrmWizPodaciOplate>(c, "parametric-formwork");
    AddRecordCases<COsa>(c, "axis");
    AddRecordCases<CWizardKontGreda>(c, "empty-kind");
    return c;
}
