// The application's window toolkit: a thin layer over Qt Widgets with the behaviour the
// windows rely on. Include this one header.
#pragma once

#include "tk_base.h"
#include "tk_binary.h"
#include "tk_controls.h"
#include "tk_form.h"
#include "tk_look.h"
#include "tk_services.h"
