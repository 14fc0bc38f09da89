/*
 * Passes the component's turn in each frame on to the facade.
 */
#include "services/publisher/mumbril_receiver.h"

#include "services/publisher/mumbril.h"

void MumbrilReceiver::Update() { Mumbril::Update(); }
