#pragma once

class CWlanConfigSession;

// Wires a session to the process's real ports (CPortUsb / CPortCom by
// interface type) and to the configured mPOS identifiers.
void UseSystemPorts(CWlanConfigSession &session);
