#pragma once

#include <cstdint>

class CPortMng;
class CWlanConfigSession;

// The process's real port of an interface type: CPortUsb for USB, CPortCom
// for serial; nullptr for any other type.
CPortMng *SystemPort(uint32_t interfaceType);

// Wires a session to those ports and to the configured mPOS identifiers,
// and has its log show option texts.
void UseSystemPorts(CWlanConfigSession &session);
