/*
 * Fills the label on its object with the version and, on a second line, the branch in capitals.
 */
#include "Scripts/UI/Widgets/AppVersionText.h"

#include "Platform/Ui/Label.h"
#include "Scripts/Infrastructure/Utilities/AppVersion.h"

namespace pw {

PW_QML_TYPE(AppVersionText)

void AppVersionText::OnCreated() {
    // Only the label is disabled; its text is still written, ready for when it is enabled.
    Require<Label>().SetEnabled(false);
    UpdateText();
}

void AppVersionText::UpdateText() {
    const QString branch = QString::fromStdString(AppVersion::GetBranchString()).toUpper();
    Require<Label>().SetText(AppVersion::GetVersionString() + "\n" + branch.toStdString());
}

} // namespace pw

#include "moc_AppVersionText.cpp"
