// Shared test fixtures live in the rooms beside this file; each has its own header.
