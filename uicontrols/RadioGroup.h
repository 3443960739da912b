// A group of a dialog's radio buttons, found from its first button and read and set as one
// option index; and the exchange of int settings with check boxes and such a group.
#pragma once

#include "uicontrols/ExtButton.h"

#include <memory>
#include <vector>

class CDialog;

class UICONTROLS_API CRadioGroup : public AButtonSTNotificationHandler
{
public:
    // A null dialog or a first id of 0 makes an empty group.
    explicit CRadioGroup(CDialog* dialog = nullptr, int firstId = 0);
    CRadioGroup(const CRadioGroup& other);
    CRadioGroup& operator=(const CRadioGroup& other);
    ~CRadioGroup() override;

    // Collects the radio buttons from the first one to the end of its dialog group, a static
    // text or the next tab stop, and attaches them.
    void Set(CDialog* dialog, int firstId);
    void SetNotificationHandler(AButtonSTNotificationHandler* handler) { m_pHandler = handler; }
    void Empty();
    int Count() const { return (int)m_ids.size(); }
    // The index of the id, or -1.
    int Find(int id) const;
    int GetUniqueId() const { return m_ids.empty() ? 0 : (int)m_ids.front(); }
    // The index of the ticked button, or -1.
    int GetOption() const;
    // Ticks button i and clears the others; an index outside the group clears them all.
    void SetOption(int option);
    void Show(bool show);
    void Enable(bool enable);

    bool operator==(const CRadioGroup& other) const { return GetUniqueId() == other.GetUniqueId(); }
    bool operator!=(const CRadioGroup& other) const { return !(*this == other); }

protected:
    void OnButtonClicked(int id) override;

private:
    void FreshButtons(size_t count);

    std::vector<unsigned int> m_ids;
    std::vector<std::unique_ptr<CExtButton>> m_buttons;
    AButtonSTNotificationHandler* m_pHandler = nullptr;
    CDialog* m_pDialog = nullptr;
};

// The int setting exchanged with controls: toControls true shows the value, false reads it.
UICONTROLS_API void gfnObradiCheckBox(CButton& box, bool toControls, int* value);
// Reads the box only when the condition is not 0; the box is enabled exactly then.
UICONTROLS_API void gfnObradiUslovniCheckBox(CButton& box, bool toControls, int* condition, int* value);
// A value of 0, 1 or 2: the first box on, and the second box on as well.
UICONTROLS_API void gfnObradiDvaCheckBoxa(CButton& first, CButton& second, bool toControls, int* value);
// A value of 0 for off, k for option k - 1 of the group.
UICONTROLS_API void gfnObradiChkBoxSaGrupomRadioDugmica(CButton& box, CRadioGroup& group, bool toControls,
                                                        int* value);
