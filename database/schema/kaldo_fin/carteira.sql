-- Portfolios of a bank.
CREATE TABLE kaldo_fin.carteira (
  codigo_banco numeric NOT NULL,
  carteira varchar(10) NOT NULL,
  descricao varchar(60),
  carteira_impressao varchar(10),
  especie_boleto varchar(5),
  tipo_cobranca_carteira numeric,
  dias_protesto numeric,
  CONSTRAINT carteira_pkey PRIMARY KEY (codigo_banco, carteira)
);
