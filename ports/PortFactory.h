#pragma once

#include "CPortMng.h"
#include "DeviceOption.h"

#include <memory>

// A port of its own for one exchange, holding the connection's settings,
// still closed: CPortUsb for USB, CPortCom for serial. Null for any other
// interface type or an empty strPort. Nothing of it outlives its owner: the
// next exchange starts from its own settings again.
std::unique_ptr<CPortMng> CreatePortFor(const DEVICE_OPTION &option);
