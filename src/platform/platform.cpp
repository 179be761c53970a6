// The platform library is the sum of its areas (gfx, ui, sys, ...), each an object library.
