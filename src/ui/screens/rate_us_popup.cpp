/*
 * Passes the request on and returns the library's answer unchanged.
 */
#include "ui/screens/rate_us_popup.h"

#include "services/publisher/mumbril.h"

bool RateUsPopup::TryShowRateUsPopup() { return Mumbril::RequestReviewIfRelevant(); }
