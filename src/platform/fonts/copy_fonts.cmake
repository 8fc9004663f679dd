# Run by the fonts asset step: copies the font files FILES into DEST (created when missing).
string(REPLACE "|" ";" files "${FILES}")
file(COPY ${files} DESTINATION "${DEST}")
