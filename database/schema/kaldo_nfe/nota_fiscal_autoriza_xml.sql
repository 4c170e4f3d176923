-- Entities allowed to download the note's XML.
CREATE TABLE kaldo_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal numeric NOT NULL,
  id_entidade numeric NOT NULL
);
