// Shared test fixtures live beside this file; each has its own header.
