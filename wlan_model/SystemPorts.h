#pragma once

class CWlanConfigSession;

// Wires a session to the system's ports (each operation makes its own with
// CreatePortFor) and to the configured mPOS identifiers, and has its log
// show option texts.
void UseSystemPorts(CWlanConfigSession &session);
