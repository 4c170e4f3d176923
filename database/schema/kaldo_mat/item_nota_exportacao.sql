-- Export rows of a stand-alone note's service item: the registration, the
-- quantity and the NF-e the goods came in with (indirect export) or the
-- outgoing note that shipped them to the exporter (batch export).
CREATE TABLE kaldo_mat.item_nota_exportacao (
  sequencial_item_nota_servico numeric,
  numero_re varchar(30),
  id_nota_fiscal_entrada numeric,
  sequencial_nota_saida numeric,
  quantidade numeric
);
