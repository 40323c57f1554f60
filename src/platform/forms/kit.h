#pragma once

// Everything that a window is declared with.

#include "platform/base/text.h"
#include "platform/database/data_set.h"
#include "platform/forms/controls/buttons.h"
#include "platform/forms/controls/choices.h"
#include "platform/forms/controls/edits.h"
#include "platform/forms/controls/grid.h"
#include "platform/forms/controls/pages.h"
#include "platform/forms/controls/tree.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/displays.h"
#include "platform/forms/form.h"
#include "platform/forms/record_buttons.h"
#include "platform/forms/timer.h"
#include "platform/system/clock.h"
