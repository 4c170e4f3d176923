// Objects of libkaldo.so come whole from the folder libraries.
