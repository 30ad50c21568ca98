/*
 * Reads the user afresh at each Show and fills the labels before the object appears; with nobody
 * logged in both are empty.
 */
#include "sharing/portal/screens/VexoCloudAccountInfoScreen.h"

#include "engine/ui/Graphics.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "shell/ServiceContainer.h"

void VexoCloudAccountInfoScreen::Show() {
    const std::optional<VexoUser>& user = ServiceContainer::instance()->GetVexoCloudService().GetUser();
    institutionId->SetText(user ? user->GetInstitutionId() : "");
    username->SetText(user ? user->GetUsername() : "");
    object.SetActive(true);
}
