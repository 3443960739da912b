// The end kinds a bar end can take, as the dialogs that set an end list them: the hook, the
// pointers, the dot, the thread, the coupler (marked with a star) and the free end, in code order.
#pragma once

class CComboBox;

void PopuniPoljaZaKuke(CComboBox& kombo);
