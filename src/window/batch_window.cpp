#include "window/batch_window.h"
