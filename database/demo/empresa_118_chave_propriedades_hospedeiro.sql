-- The host's stand-alone invoice screen names a cooperative property by its
-- ID_PROPRIEDADE_RURAL: company 118's two properties carry it, equal to their
-- row key, so "--propriedade 11801" and "--propriedade 11802" still reach them.
UPDATE kaldo_coop.propriedade_rural SET id_propriedade_rural = sequencial_propriedade
 WHERE sequencial_propriedade IN (11801, 11802) AND id_propriedade_rural IS NULL;
