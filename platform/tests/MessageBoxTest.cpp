#include "os/MessageBox.h"

#include <gtest/gtest.h>

namespace MessageBoxTests
{
namespace
{
TEST(MessageBox, DefaultButtonAnswersWhenNothingIsQueued)
{
    struct
    {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
    };
    for (auto& c : cases)
        EXPECT_EQ(MessageBoxW(nullptr, L"text", L"caption", c.type), c.answer) << c.type;
}

TEST(MessageBox, QueuedAnswersComeFirstAndEveryBoxIsRecorded)
{
    os::ClearMessageBoxLog();
    os::PushMessageBoxAnswer(IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"Da li zelite?", L"Obavestenje", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"Again", L"Obavestenje", MB_YESNO), IDYES);
    ASSERT_EQ(os::MessageBoxLog().size(), 2u);
    EXPECT_EQ(os::MessageBoxLog()[0].text, L"Da li zelite?");
    EXPECT_EQ(os::MessageBoxLog()[0].caption, L"Obavestenje");
    EXPECT_EQ(os::MessageBoxLog()[0].answer, IDNO);
}
} // namespace

} // namespace MessageBoxTests
