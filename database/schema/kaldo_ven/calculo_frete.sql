-- The carriers' sales-freight setup: per company and carrier the calculation
-- (and the one of transshipment), its expenses and price table; the table's
-- items per delivery sector with their price type, fleet prices and bands.
CREATE TABLE kaldo_ven.calculo_frete (
  id_calculo_frete numeric NOT NULL,
  descricao varchar(60),
  valor_descarga_tonelada numeric,
  valor_entrega numeric,
  quantidade_entrega numeric,
  utiliza_despesas_pedagio numeric,
  utiliza_despesas_seguro numeric,
  utiliza_despesas_descarga numeric,
  utiliza_despesas_adicionais numeric,
  valor_pedagio numeric,
  valor_seguro numeric,
  valor_despesas_adicionais numeric,
  permite_alterar_pedagio numeric,
  permite_alterar_seguro numeric,
  permite_alterar_descarga numeric,
  permite_alterar_desp_adicio numeric,
  desconsiderar_capacidade numeric,
  id_preco_frete_destino numeric,
  id_tipo_despesa numeric,
  CONSTRAINT calculo_frete_pkey PRIMARY KEY (id_calculo_frete)
);
