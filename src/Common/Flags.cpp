// Bit-set operations on flag enumerations.
