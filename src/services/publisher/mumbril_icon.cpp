/*
 * Ties the icon's size to the component: small while enabled, large again once disabled.
 */
#include "services/publisher/mumbril_icon.h"

#include "services/publisher/mumbril.h"

void MumbrilIcon::OnEnable() { Mumbril::SetIconSize(Mumbril::IconSize::Small); }

void MumbrilIcon::OnDisable() { Mumbril::SetIconSize(Mumbril::IconSize::Large); }
