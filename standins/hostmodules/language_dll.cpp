// Our stand-in for the host's language.dll: a resource module whose string 0x9000 names the
// localised folder of the host's files in the user's documents.
