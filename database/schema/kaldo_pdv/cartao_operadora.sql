-- Stands in for the point of sale's card operators (network and
-- administrator), whose entity document is the payment's CNPJ_YA05.
CREATE TABLE kaldo_pdv.cartao_operadora (
  id_cartao_operadora numeric NOT NULL,
  descricao varchar(60),
  rede varchar(60),
  administradora varchar(60),
  id_entidade numeric,
  CONSTRAINT pdv_cartao_operadora_pkey PRIMARY KEY (id_cartao_operadora)
);
