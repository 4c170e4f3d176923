-- Instalments of a note's invoice.
CREATE TABLE kaldo_nfe.nota_fiscal_duplicata (
  id_nota_fiscal numeric NOT NULL,
  numero_fatura varchar(60),
  vencimento timestamp(0) NOT NULL,
  valor numeric NOT NULL,
  valor_desconto numeric
);
