#pragma once
// The desktop's HTTP PUT for the reporters of the support library: libcurl on one worker thread, TLS
// peers and host names verified, only http and https. Requests still running when it goes end at their
// timeout.
#include <memory>

#include "sdk/appevent/HttpPut.h"

namespace Quellin::Platform {

std::shared_ptr<Tarvik::AppEvent::IHttpPut> MakeCurlHttpPut();

}  // namespace Quellin::Platform
