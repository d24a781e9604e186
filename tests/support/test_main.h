#pragma once
// Placeholder; replaced by the test support layer.
