// The resizing library is a header that must be compiled in exactly one place.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>
