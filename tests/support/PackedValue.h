#pragma once

// A field of a packed record, copied out: no reference may bind to the field itself, as the
// test macros' would.
template <class T>
T Value(T field)
{
    return field;
}
